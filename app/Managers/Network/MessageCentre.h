#pragma once

#include "app/Managers/Network/WebReply.h"

/// The maker's messages, which are kept in `SKApplication::events`. Each change is posted as
/// `Notifications::newsChanged`. Main thread.
namespace skrim::messages {

/// Logs the reply. One that failed or is no list changes nothing.
void adopt(const WebReply& reply);

bool isUnread(const QJsonObject& event);
bool hasUnread();

/// Also tells the server, without awaiting its reply.
void markRead(const QJsonObject& event);

} // namespace skrim::messages
