// The limit of open files raised at start, from a desktop's 1,024 to what
// the system allows the process.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/LimiteFichiers.h"

TEST(LimiteFichiersTest, LaLimiteSoupleMonteALaLimiteDure) {
    rlimit avant{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &avant), 0);
    if (avant.rlim_max <= 1024) GTEST_SKIP() << "hard limit " << avant.rlim_max;
    rlimit bureau = avant;
    bureau.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &bureau), 0);
    LeverLimiteFichiers();
    rlimit apres{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &apres), 0);
    EXPECT_EQ(apres.rlim_cur, avant.rlim_max);
    EXPECT_EQ(apres.rlim_max, avant.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &avant);
}
