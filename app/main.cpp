#include "engine/core/engine.h"
int main() { eng::Engine engine({}); engine.Run(1); return 0; }
