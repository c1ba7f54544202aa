/* spawn_each INPUTS PROGRAM...: starts every PROGRAM on every file in the directory
   INPUTS, one after the other, each file on standard input and the output thrown away,
   whatever the status; the cheapest way to start them, the floor a grader is measured
   against. */
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: spawn_each INPUTS PROGRAM...\n");
        return 2;
    }
    char inputs[256][4096];
    int n = 0;
    DIR* d = opendir(argv[1]);
    if (!d) {
        perror(argv[1]);
        return 2;
    }
    for (struct dirent* e; (e = readdir(d)) && n < 256;)
        if (e->d_name[0] != '.') snprintf(inputs[n++], sizeof inputs[0], "%s/%s", argv[1], e->d_name);
    closedir(d);
    for (int p = 2; p < argc; ++p) {
        for (int i = 0; i < n; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                const int in = open(inputs[i], O_RDONLY), out = open("/dev/null", O_WRONLY);
                dup2(in, 0);
                dup2(out, 1);
                dup2(out, 2);
                char* args[] = {argv[p], NULL};
                execv(argv[p], args);
                _exit(127);
            }
            waitpid(pid, NULL, 0);
        }
    }
    return 0;
}
