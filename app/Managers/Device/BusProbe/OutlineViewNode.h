#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace skrim {

/// One line of a device's descriptor tree: a name, a value and the lines under it, which it owns. Any thread, one at
/// a time.
class OutlineViewNode {
public:
    OutlineViewNode() = default;
    OutlineViewNode(QString name, QString value) : name_(std::move(name)), value_(std::move(value)) {}

    const QString& name() const { return name_; }
    const QString& value() const { return value_; }
    void setName(QString name) { name_ = std::move(name); }
    void setValue(QString value) { value_ = std::move(value); }

    /// Appends; an absent child is ignored.
    void addChild(std::unique_ptr<OutlineViewNode> child);
    const std::vector<std::unique_ptr<OutlineViewNode>>& children() const { return children_; }
    int childrenCount() const { return int(children_.size()); }
    /// Null when out of range.
    OutlineViewNode* childAtIndex(int index) const;
    void removeAllChildren() { children_.clear(); }
    bool isExpandable() const { return !children_.empty(); }

    /// Steps `depth` times into the last child, then appends `node` there. When a level on the way has no children,
    /// the node is dropped and the answer is false.
    bool addNode(std::unique_ptr<OutlineViewNode> node, int depth);
    bool addNodeWithName(const QString& name, const QString& value, int depth);
    /// Follows the last child down; the node itself when it has none.
    OutlineViewNode& deepestChild();

    /// Indented text: each line "name   value", four blanks per level, starting one level below `level`.
    QString stringRepresentation(int level = 0) const;
    /// The same walk with the values alone, indented by `level`.
    QString stringRepresentationOfValues(int level = 0) const;
    /// Every line below whose name equals `name` ignoring case, as "name   value", without indent or line breaks.
    QString stringRepresentation(const QString& name, int startingLevel) const;

    /// {"nodeName", "nodeValue", "children"}; a child with children is such a map again, a leaf with a name a
    /// one-entry map {name: value}, a leaf without a name its bare value.
    QVariantMap dictionaryVersionOfMe() const;

private:
    QString name_;
    QString value_;
    std::vector<std::unique_ptr<OutlineViewNode>> children_;
};

} // namespace skrim
