#pragma once

#include "app/Welcome/StartPage.h"

namespace skrim {

/// Asks where the scanner was bought. An answer is stored as soon as it is chosen.
class SKPurchaseChannelsViewController : public StartPage {
    Q_OBJECT

public:
    SKPurchaseChannelsViewController();

signals:
    void answered();
    void skipped();
};

} // namespace skrim
