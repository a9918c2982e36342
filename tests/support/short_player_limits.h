#pragma once
// Players made while this lives give up within seconds (a first frame, a stalled
// picture), so tests of failures stay short; the usual limits come back after.
#include "player/player_controller.h"

struct ShortPlayerLimits {
    static constexpr int kFirstFrameMs = 2500;
    static constexpr int kStallMs = 2500;
    ShortPlayerLimits() { PlayerController::setDefaultTimeouts(kFirstFrameMs, kStallMs); }
    ~ShortPlayerLimits()
    {
        PlayerController::setDefaultTimeouts(PlayerController::kFirstFrameTimeoutMs, PlayerController::kStallTimeoutMs);
    }
    ShortPlayerLimits(const ShortPlayerLimits &) = delete;
    ShortPlayerLimits &operator=(const ShortPlayerLimits &) = delete;
};
