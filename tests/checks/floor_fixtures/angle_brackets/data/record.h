#pragma once

// A record that reaches up to a feature through angle brackets, beside a standard header
// whose name is also a floor's.
#include <charts/chart_renderer.h>
#include <map>
