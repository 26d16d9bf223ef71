// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "idle_queue.hpp"
#include "model/weather_model.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/no_login_item.hpp"

namespace skerrow::bench {

// A model that heard a full station with events, its hub and `historyMinutes` of one
// observation a minute before them, on a clock that `now` drives (left at the last packet).
inline std::shared_ptr<WeatherModel> sampleStation(double& now, long historyMinutes) {
    // The clock holds a reference to the caller's variable, so `now` must outlive the model, and
    // changing it later moves the model's time. The idle queue drops whatever is posted to it, so
    // packets go in through direct calls to ingest().
    auto model = WeatherModel::create({.queue = std::make_shared<IdleQueue>(),
                                       .preferences = std::make_shared<MemoryPreferences>(),
                                       .loginItem = std::make_shared<NoLoginItem>(),
                                       .clock = [&now] { return now; },
                                       .port = 0});
    // These timestamps are fixed, the latest being 1699999998, so they look recent only if the
    // caller starts `now` shortly after that, as with 1,700,000,000.
    const char* packets[] = {
        R"({"serial_number":"HB-00069665","type":"hub_status","firmware_revision":"194","uptime":7736540,"rssi":-32,"timestamp":1699999990,"reset_flags":"PIN,SFT,HRDFLT","seq":770642,"fs":[1,0,15675411,524288],"radio_stats":[22,1,0,3,601],"mqtt_stats":[23,1]})",
        R"({"serial_number":"ST-00054920","type":"device_status","hub_sn":"HB-00069665","timestamp":1699999990,"uptime":68453,"voltage":2.709,"firmware_revision":165,"rssi":-68,"hub_rssi":-61,"sensor_status":655360,"debug":0})",
        R"({"serial_number":"ST-00054920","type":"obs_st","hub_sn":"HB-00069665","obs":[[1699999990,0.00,0.00,0.00,0,3,1025.98,-14.33,52.10,25401,0.26,212,0.000000,0,0,0,2.709,1]],"firmware_revision":165})",
        R"({"serial_number":"ST-00054920","type":"rapid_wind","hub_sn":"HB-00069665","ob":[1699999998,1.64,345]})",
        R"({"serial_number":"ST-00054920","type":"evt_strike","hub_sn":"HB-00069665","evt":[1699999000,63,17825791]})",
        R"({"serial_number":"ST-00054920","type":"evt_precip","hub_sn":"HB-00069665","evt":[1699998000]})",
    };
    // Steps back so that the loop ends at the caller's time. With 1440 minutes, 1,700,000,000
    // becomes 1,699,913,600 and the last observation falls on 1,699,999,940. With 0 the clock
    // stays put and no history is made.
    now -= static_cast<double>(historyMinutes) * 60;
    for (long minute = 0; minute < historyMinutes; ++minute) {
        // The cast drops the six decimals that to_string would print for a double. The two varying
        // values run through 1020 to 1026 and 0 to 12, a pair that repeats only after 7 * 13 = 91
        // minutes.
        model->ingest(Json::parse(R"({"serial_number":"ST-00054920","type":"obs_st","obs":[[)" +
                                  std::to_string(static_cast<long long>(now)) + ",0,1,2,0,3," +
                                  std::to_string(1020 + minute % 7) + "," + std::to_string(minute % 13) +
                                  ",50,0,0,0,0.1,0,0,0,2.7,1]]}"),
                      "192.168.1.20");
        // Advanced after ingest(), so each observation arrives at the very second it is stamped
        // with.
        now += 60;
    }
    for (const char* packet : packets) {
        model->ingest(Json::parse(packet), "192.168.1.20");
    }
    return model;
}

}  // namespace skerrow::bench
