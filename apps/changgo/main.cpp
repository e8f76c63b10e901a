#include <cstdio>

int main() {
    std::puts("changgo: not playable yet");
    return 0;
}
