#include "Platform/Core/Loop.h"

int main() {
    for (int i = 0; i < 10; ++i) Platform::Loop::RunFrame();
    return 0;
}
