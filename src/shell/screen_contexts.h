#pragma once
// Hands each screen what it works with. Runs once at start-up, after the windows are made and
// before the first paint.
namespace velmora {

struct App;

void AttachScreens(App& app);
// The text-object editor, made after the other windows.
void AttachTextEditor(App& app);

}  // namespace velmora
