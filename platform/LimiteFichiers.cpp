/*
 * Raises the soft limit of open files to the hard one, which needs no privilege.
 */
#include "platform/LimiteFichiers.h"

#include <sys/resource.h>

void LeverLimiteFichiers() {
    rlimit limite{};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur >= limite.rlim_max) return;
    limite.rlim_cur = limite.rlim_max;
    (void)::setrlimit(RLIMIT_NOFILE, &limite);
}
