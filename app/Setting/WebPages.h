#pragma once

class QVBoxLayout;

/// The controls of the settings pages that concern the web services.
namespace skrim {

void addSoftwareUpdate(QVBoxLayout* column);
void addFirmwareUpdate(QVBoxLayout* column);
void addMessages(QVBoxLayout* column);
/// Whether the network may be used, and the services' addresses.
void addPrivacy(QVBoxLayout* column);

} // namespace skrim
