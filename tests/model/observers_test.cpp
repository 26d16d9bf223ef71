// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/observers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skerrow {
namespace {

// Observers change the list while it notifies: one removed meanwhile is not called, one
// added meanwhile waits for the next notification, and the list may go while notifying.
TEST(ObserverList, ObserversMayChangeTheListWhileNotified) {
    auto list = std::make_unique<ObserverList>();
    std::string calls;
    Subscription second;
    Subscription added;
    Subscription first = list->add([&] {
        calls += "1";
        second.reset();
        added = list->add([&] { calls += "+"; });
    });
    second = list->add([&] { calls += "2"; });
    Subscription third = list->add([&] { calls += "3"; });
    list->notify();
    EXPECT_EQ(calls, "13");
    calls.clear();
    first.reset();
    list->notify();
    EXPECT_EQ(calls, "3+");

    calls.clear();
    Subscription ending = list->add([&] {
        calls += "x";
        list.reset();
    });
    Subscription after = list->add([&] { calls += "y"; });
    list->notify();
    EXPECT_EQ(calls, "3+xy");  // those after it still run: the observers are held while called
}

}  // namespace
}  // namespace skerrow
