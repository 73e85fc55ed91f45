#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace hexfront {

/// The server's version-check file.
struct ResponseData {
    static void Describe(Fields<ResponseData>& fields) {
        fields.Add("msg", &ResponseData::msg)
            .Add("iosVersion", &ResponseData::iosVersion)
            .Add("androidVersion", &ResponseData::androidVersion)
            .Add("iosURL", &ResponseData::iosURL)
            .Add("androidURL", &ResponseData::androidURL)
            .Add("androidResVersion", &ResponseData::androidResVersion)
            .Add("iosResVersion", &ResponseData::iosResVersion)
            .Add("IsLock", &ResponseData::IsLock);
    }

    std::string msg;  ///< A notice. While there is one, the game stops at it.
    std::string iosVersion;
    int androidVersion = 0;  ///< The oldest app that may play.
    std::string iosURL;
    std::string androidURL;     ///< Where a newer app is to be had.
    int androidResVersion = 0;  ///< The oldest resources that may be played with.
    int iosResVersion = 0;
    bool IsLock = false;
};

}  // namespace hexfront
