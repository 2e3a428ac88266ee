// The desktop window's mode: windowed or fullscreen on the desktop's own
// resolution (no mode switch, so switching is instant and the layout sees
// only a new size). Offscreen and null renderers have no window: asking
// them changes nothing and they report windowed.
#pragma once

namespace eng {

class RenderSystem;

/// False when there is no window or SDL refused the change (logged).
bool SetFullscreen(RenderSystem& render, bool on);
bool IsFullscreen(const RenderSystem& render);

}  // namespace eng
