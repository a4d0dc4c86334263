#pragma once
// Music and sound effects in the page, made on the fly with the Web Audio API: a quiet plucked-string
// melody in a pentatonic scale, and a soft tap for every button pressed.

#include "platform/Services.h"

class WebAudio final : public platform::Audio {
  public:
    void setMusicVolume(double volume) override;
    void setEffectVolume(double volume) override;
    // The tap that answers a pressed button.
    void tap();
};
