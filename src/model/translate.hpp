// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The user-visible texts of the model and the panel, looked up without a GUI dependency.
// A text's English form is its key. lupdate reads the calls of `trText` as it reads
// QCoreApplication::translate (context, text, disambiguation, n) and the markers below as
// QT_TRANSLATE_NOOP, QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP (see translations/CMakeLists.txt),
// so every text must be written out as a literal where it is marked.

// Marks a text for lupdate where it is stored (a table, a switch); looked up where shown.
#define SKERROW_TR_NOOP(context, text) text
// The same with a disambiguation for a short text that could be read more than one way.
#define SKERROW_TR_NOOP3(context, text, disambiguation) text
// Marks a text with a count (%n) whose translation has the language's plural forms.
#define SKERROW_TR_N_NOOP(context, text) text

namespace skerrow {

// context, English text, disambiguation (or nullptr), count (or -1: not a count).
using TextLookup = std::function<std::string(const char* context, const char* text,
                                             const char* disambiguation, int n)>;

// Installs the process's lookup. Until it is called every text stays English: headless
// output never installs one. Called once at start-up, before other threads run.
void setTextLookup(TextLookup lookup);

// `text` in the user's language through the installed lookup.
std::string trText(const char* context, const char* text, const char* disambiguation = nullptr);

// A text with a count: `plural` ("%n strikes", marked with SKERROW_TR_N_NOOP) is looked up
// with the count, so a language with several plural forms gets the right one; English, or a
// language without that text translated, gets `singular` ("%n strike") for one and `plural`
// otherwise, %n replaced by the count.
std::string trCount(const char* context, const char* plural, const char* singular, long long n);

// `pattern` with %1 ... %9 replaced by `args` in one pass: an argument that itself holds
// "%1" stays as it is. A place with no argument stays as written.
std::string fillArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace skerrow
