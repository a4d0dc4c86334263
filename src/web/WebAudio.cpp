#include "web/WebAudio.h"

extern "C" {
void jn_js_set_volume(int which, double volume);
void jn_js_tap();
}

void WebAudio::setMusicVolume(double volume) { jn_js_set_volume(0, volume); }
void WebAudio::setEffectVolume(double volume) { jn_js_set_volume(1, volume); }
void WebAudio::tap() { jn_js_tap(); }
