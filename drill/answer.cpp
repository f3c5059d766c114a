#include "drill/answer.h"

void CheckAnswer() {}
void AnswerKeyPressed(int) {}
void ResetCounters() {}
void ChangeFruit() {}
void RangeSelected() {}
