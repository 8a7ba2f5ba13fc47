/*
 * Hands the games' programme description and the command line to ejecuta.
 */
#include "programs/programas.h"
#include "shell/arranque.h"

int main(int argc, char** argv)
{
    return zempa::ejecuta(zempa::juegos(), argc, argv);
}
