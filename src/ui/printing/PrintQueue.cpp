#include "printing/PrintQueue.h"

#include <cups/cups.h>

bool PrintQueue::withdraw(const QString &printerName, const QString &jobName)
{
    // The toolkit names a printer's instance after a slash; the queue is the part before it.
    const QByteArray queue = printerName.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray title = jobName.toLocal8Bit();
    cups_job_t *jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].title && title == jobs[i].title)
            found = jobs[i].id;
    }
    cupsFreeJobs(count, jobs);
    return found > 0 && cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), found, 1) == IPP_STATUS_OK;
}
