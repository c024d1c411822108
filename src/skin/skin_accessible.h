#pragma once
// What assistive technology sees of a skinned screen: the screen, named by its title, with one
// push button for each button of its layout table, named by its words (button_words.h) and
// described by the screen's title, in the screen's keyboard order. Pressing one through the
// accessibility interface runs it as Enter does.
namespace velmora {

// Makes Qt's accessibility ask for these interfaces for every SkinnedScreen; once per run.
void InstallSkinAccessibility();

}  // namespace velmora
