#pragma once

// The screen everything is laid out and drawn on, in points, whatever the
// window's size (the window scales it).
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
