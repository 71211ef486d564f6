#include "content/install/process_hardening.h"

#include <QTest>

#include <sys/prctl.h>
#include <sys/resource.h>

class ProcessHardeningTest final : public QObject {
    Q_OBJECT

private slots:
    // The hard limit too, so that the process cannot lift it again without privilege.
    void noCoreFileAndNotDumpable() {
        QVERIFY(pelvano::content::disableCoreDumps());
        rlimit core{};
        QCOMPARE(getrlimit(RLIMIT_CORE, &core), 0);
        QCOMPARE(core.rlim_cur, rlim_t(0));
        QCOMPARE(core.rlim_max, rlim_t(0));
        QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    }
};

QTEST_GUILESS_MAIN(ProcessHardeningTest)
#include "test_process_hardening.moc"
