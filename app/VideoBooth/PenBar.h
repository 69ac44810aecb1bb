#pragma once

#include <QWidget>

namespace skrim {

class PenView;

/// The pen's five colours, from the setting "LabelColor", and the button that clears the drawing.
class PenBar : public QWidget {
    Q_OBJECT

public:
    explicit PenBar(PenView& pen, QWidget* parent = nullptr);
};

} // namespace skrim
