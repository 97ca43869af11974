#pragma once

// The application's style: the platform's own, with two changes that hold for every window.
// Hints appear 100 ms after the pointer stops, as pupils move quickly over the table and the
// map. A menu bar's overflow button gets its icon only when the button is first drawn.
void UseProgramStyle();
