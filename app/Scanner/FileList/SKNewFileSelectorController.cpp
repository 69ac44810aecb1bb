#include "app/Scanner/FileList/SKNewFileSelectorController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>

namespace skrim {

SKNewFileSelectorController::SKNewFileSelectorController(QWidget* parent, ScanMode placement,
                                                         std::function<void(Source)> ok)
    : SKSheet(localized(placement == ScanMode::InsertBefore ? "在此文件之前进行插入" : "在此文件之后进行追加"), parent)
{
    auto* sources = new SKRadioGroup("source");
    sources->add(int(Source::Scanner), localized("使用扫描仪扫描"), Icon::Scan);
    sources->add(int(Source::Disk), localized("从本地选择文件"), Icon::Folder);
    sources->setCurrent(int(Source::Scanner));
    contentLayout()->addWidget(sources);
    cancelButton()->hide();
    closeButton()->hide();
    connect(this, &SKSheet::accepted, this, [sources, ok = std::move(ok)] { ok(Source(*sources->current())); });
}

} // namespace skrim
