#pragma once

// Hints appear 100 ms after the pointer stops, as pupils move quickly over the table and the
// map. The application's style carries the delay; set once, it holds for every window.
void UseQuickHints();
