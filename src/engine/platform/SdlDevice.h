#pragma once

struct Device;

/// Fills in all but the screen size from the real machine. Needs a GL context.
void describeDevice(Device& device);
