#pragma once

#include <QObject>

#include <map>

class QTimer;

namespace tessaly {

// Receives the timer events of a TimerHost, by timer identifier.
class TimerClient {
public:
    virtual ~TimerClient() = default;
    virtual void OnTimer(int id) = 0;
};

// Starts and stops repeating timers by identifier, the way a window's timers
// work: a started timer fires every interval until it is stopped, and
// starting a running identifier again restarts it with the new interval.
// The programs use QtTimerHost; tests drive a virtual queue instead.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    virtual void Start(int id, int intervalMs) = 0;
    virtual void Stop(int id) = 0;
    virtual bool IsRunning(int id) const = 0;
    void SetClient(TimerClient* client) { client_ = client; }
    TimerClient* Client() const { return client_; }

protected:
    void Fire(int id)
    {
        if (client_)
            client_->OnTimer(id);
    }

private:
    TimerClient* client_ = nullptr;
};

// Timers of the Qt event loop.
class QtTimerHost final : public QObject, public TimerHost {
public:
    explicit QtTimerHost(QObject* parent = nullptr) : QObject(parent) {}
    ~QtTimerHost() override;
    void Start(int id, int intervalMs) override;
    void Stop(int id) override;
    bool IsRunning(int id) const override;

private:
    std::map<int, QTimer*> timers_;
};

} // namespace tessaly
