#include "app/start.h"

int main() { return app::GameRegistry().Types().empty(); }
