#include "drill/scene.h"

void NextQuestion() {}
void ClearScene() {}
void BuildScene() {}
