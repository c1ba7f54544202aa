/* spawn_loop N PROGRAM INPUT [ARG...]: starts PROGRAM (with the ARGs) N times, one after
   the other, with INPUT on standard input and standard output thrown away; prints the
   wall time per run in microseconds. A run that fails (a signal, or a status other than
   0) stops it, unless SPAWN_ANY_STATUS is set: then only a signal does. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: spawn_loop N PROGRAM INPUT [ARG...]\n");
        return 2;
    }
    const int n = atoi(argv[1]);
    const int any_status = getenv("SPAWN_ANY_STATUS") != NULL;
    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    for (int i = 0; i < n; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int in = open(argv[3], O_RDONLY), out = open("/dev/null", O_WRONLY);
            dup2(in, 0);
            dup2(out, 1);
            argv[3] = argv[2]; /* PROGRAM's own argv: PROGRAM, then the ARGs */
            execv(argv[2], argv + 3);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && !any_status)) {
            fprintf(stderr, "%s failed\n", argv[2]);
            return 1;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const double us = ((t1.tv_sec - t0.tv_sec) * 1e9 + (t1.tv_nsec - t0.tv_nsec)) / 1e3 / n;
    printf("%.1f\n", us);
    return 0;
}
