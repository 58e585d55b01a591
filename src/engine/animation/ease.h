#pragma once

#include "engine/core/enum.h"

namespace torvane {

// Each family is listed In, Out, InOut; Eased relies on that.
TORVANE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
             InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
             InOutBack, InBounce, OutBounce, InOutBounce);

/// The progress at time `t`: exactly 0 at 0 and 1 at 1. Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace torvane
