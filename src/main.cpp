// The program's entry: start-up and shutdown.
#include "platform/Application.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    return 0;
}
