#include "scenes/shell/scenes.h"

void buildTitleScene() {}
