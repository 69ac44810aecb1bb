#include "SkrimDeviceHelper/ClientList.h"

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
