#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QObject;

/// The account's secrets, in the desktop's secret store and never in a file of ours. Without such a store they last
/// until the program ends. Main thread.
namespace skrim::SecretStore {

enum class Secret { Token, Passwd };

/// An empty value removes the secret.
void write(Secret secret, const QString& value);

/// `done` runs later, once every write and removal asked for so far has been carried out, or once `limit` has passed
/// with some still waiting for the store, whichever comes first; unless `context` is gone by then.
void whenWritten(QObject* context, std::chrono::milliseconds limit, std::function<void()> done);

/// `done` runs later, with an empty text when there is no such secret, unless `context` is gone by then.
/// The first read of a run may make the desktop ask the user to unlock the store.
void read(Secret secret, QObject* context, std::function<void(const QString&)> done);

} // namespace skrim::SecretStore
