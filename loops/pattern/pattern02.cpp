// The letter triangle written out line by line: one counted loop for each of the 26
// letters.
#include <cstdio>

namespace {

// One line of the triangle: the letter `times` times, then a newline.
void write_line(char letter, int times) {
    for (int j = 0; j < times; j++) std::putchar(letter);
    std::putchar('\n');
}

}  // namespace

int main() {
    write_line('A', 1);
    write_line('B', 2);
    write_line('C', 3);
    write_line('D', 4);
    write_line('E', 5);
    write_line('F', 6);
    write_line('G', 7);
    write_line('H', 8);
    write_line('I', 9);
    write_line('J', 10);
    write_line('K', 11);
    write_line('L', 12);
    write_line('M', 13);
    write_line('N', 14);
    write_line('O', 15);
    write_line('P', 16);
    write_line('Q', 17);
    write_line('R', 18);
    write_line('S', 19);
    write_line('T', 20);
    write_line('U', 21);
    write_line('V', 22);
    write_line('W', 23);
    write_line('X', 24);
    write_line('Y', 25);
    write_line('Z', 26);
    return 0;
}
