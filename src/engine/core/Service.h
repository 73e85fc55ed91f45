#pragma once

#include "engine/core/Fatal.h"

namespace hexfront {

/// The base of the engine's one-of-a-kind parts. Each is a plain member of `Engine`, and can be reached
/// from anywhere for as long as it lives.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (s_current == nullptr) Fatal("an engine service was used while no engine is running");
        return static_cast<T&>(*s_current);
    }

protected:
    Service() {
        if (s_current != nullptr) Fatal("only one engine can run at a time");
        s_current = this;
    }
    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

}  // namespace hexfront
