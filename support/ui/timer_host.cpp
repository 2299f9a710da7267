/*
 * Backs each timer identifier with one QTimer child, made on its first Start and reused after
 * that; each timeout calls Fire with that identifier.
 */
#include "support/ui/timer_host.h"

#include <QTimer>

namespace tessaly {

QtTimerHost::~QtTimerHost()
{
    for (auto& [id, timer] : timers_)
        timer->stop();
}

void QtTimerHost::Start(int id, int intervalMs)
{
    // Indexing the map inserts a null slot for an unknown identifier, and the next lines fill it.
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { Fire(id); });
    }
    timer->start(intervalMs);
}

void QtTimerHost::Stop(int id)
{
    const auto it = timers_.find(id);
    if (it != timers_.end())
        it->second->stop();
}

bool QtTimerHost::IsRunning(int id) const
{
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

} // namespace tessaly
