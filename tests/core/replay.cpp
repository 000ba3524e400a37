// Continues the snapshot on standard input in a process of its own, and prints the sum of its pictures.

#include <iostream>
#include <iterator>

#include "core/board.h"

int main() {
    MORVANE_Start();
    if (!test::board::Load({std::istreambuf_iterator<char>(std::cin), {}})) return 1;
    std::cout << test::board::Replay(2, 300);
}
