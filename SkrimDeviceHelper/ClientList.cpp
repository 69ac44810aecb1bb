#include "SkrimDeviceHelper/ClientList.h"

#include "platform/Log.h"

namespace skrim::helper {

Client& ClientList::add(UniqueFd socket, Caller caller)
{
    const std::lock_guard lock(mutex_);
    return *entries_.emplace_back(Entry{std::make_unique<Client>(std::move(socket), caller)}).client;
}

void ClientList::markAuthorized(const Client& client)
{
    const std::lock_guard lock(mutex_);
    if (const auto entry = find(client); entry != entries_.end())
        entry->authorized = true;
}

std::unique_ptr<Client> ClientList::take(const Client& client)
{
    const std::lock_guard lock(mutex_);
    const auto entry = find(client);
    if (entry == entries_.end())
        return nullptr;
    std::unique_ptr<Client> taken = std::move(entry->client);
    entries_.erase(entry);
    return taken;
}

void ClientList::clear()
{
    std::vector<Entry> closing; // Outlives the lock: a running command may need it in order to finish.
    const std::lock_guard lock(mutex_);
    closing.swap(entries_);
}

bool ClientList::hasCallbackTarget() const
{
    const std::lock_guard lock(mutex_);
    return callbackTarget() != nullptr;
}

std::vector<uid_t> ClientList::users() const
{
    const std::lock_guard lock(mutex_);
    std::vector<uid_t> result;
    for (const Entry& entry : entries_) {
        if (entry.client->channel.isOpen())
            result.push_back(entry.client->caller.uid);
    }
    return result;
}

void ClientList::checking(const Client& client, bool begins)
{
    const std::lock_guard lock(mutex_);
    if (const auto entry = find(client); entry != entries_.end()) {
        entry->checking += begins ? 1 : -1;
        entry->lastAsked = std::chrono::steady_clock::now();
    }
}

void ClientList::closeIdleStrangers(std::chrono::steady_clock::duration limit)
{
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex_);
    for (const Entry& entry : entries_) {
        Channel& channel = entry.client->channel;
        if (!entry.authorized && entry.checking == 0 && now - entry.lastAsked > limit && channel.isOpen()) {
            logWarning("closed the connection of process %d of user %d, which has been granted nothing",
                       entry.client->caller.pid, entry.client->caller.uid);
            channel.close();
        }
    }
}

std::vector<ClientList::Entry>::iterator ClientList::find(const Client& client)
{
    return std::ranges::find(entries_, &client, [](const Entry& entry) { return entry.client.get(); });
}

Client* ClientList::callbackTarget() const
{
    const auto newest = std::find_if(entries_.rbegin(), entries_.rend(), [](const Entry& entry) {
        return entry.authorized && entry.client->channel.isOpen();
    });
    return newest == entries_.rend() ? nullptr : newest->client.get();
}

} // namespace skrim::helper
