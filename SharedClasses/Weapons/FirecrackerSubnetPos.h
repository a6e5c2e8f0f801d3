#pragma once

#include "engine/core/Geometry.h"

// A fixed pattern of six small nets around a firecracker's burst, for each layout width. This edition does not use it.

inline constexpr engine::Point FirecrackerSubnetPos480[] = {{-66, 30}, {66, 30},   {-74, 0},
                                                            {74, 0},   {-66, -30}, {66, -30}};
inline constexpr engine::Point FirecrackerSubnetPos960[] = {{-122, 60}, {122, 60},   {-148, 0},
                                                            {148, 0},   {-122, -60}, {122, -60}};
inline constexpr engine::Point FirecrackerSubnetPos1024[] = {{-110, 60}, {110, 60},   {-148, 0},
                                                             {148, 0},   {-110, -60}, {110, -60}};
