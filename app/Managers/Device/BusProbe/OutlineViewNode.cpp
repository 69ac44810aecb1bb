#include "app/Managers/Device/BusProbe/OutlineViewNode.h"

#include <QVariantList>

namespace skrim {
namespace {

const QString kIndentUnit = QStringLiteral("    ");

} // namespace

void OutlineViewNode::addChild(std::unique_ptr<OutlineViewNode> child)
{
    if (child)
        children_.push_back(std::move(child));
}

OutlineViewNode* OutlineViewNode::childAtIndex(int index) const
{
    if (index < 0 || index >= childrenCount())
        return nullptr;
    return children_[size_t(index)].get();
}

bool OutlineViewNode::addNode(std::unique_ptr<OutlineViewNode> node, int depth)
{
    OutlineViewNode* parent = this;
    for (int step = 0; step < depth; ++step) {
        if (parent->children_.empty())
            return false;
        parent = parent->children_.back().get();
    }
    parent->addChild(std::move(node));
    return true;
}

bool OutlineViewNode::addNodeWithName(const QString& name, const QString& value, int depth)
{
    return addNode(std::make_unique<OutlineViewNode>(name, value), depth);
}

OutlineViewNode& OutlineViewNode::deepestChild()
{
    OutlineViewNode* node = this;
    while (!node->children_.empty())
        node = node->children_.back().get();
    return *node;
}

QString OutlineViewNode::stringRepresentation(int level) const
{
    QString text;
    for (const auto& child : children_) {
        text += kIndentUnit.repeated(level + 1) + child->name_ + "   " + child->value_ + "\n";
        if (child->isExpandable())
            text += child->stringRepresentation(level + 1);
    }
    return text;
}

QString OutlineViewNode::stringRepresentationOfValues(int level) const
{
    QString text;
    for (const auto& child : children_) {
        text += kIndentUnit.repeated(level) + child->value_ + "\n";
        if (child->isExpandable())
            text += child->stringRepresentationOfValues(level + 1);
    }
    return text;
}

QString OutlineViewNode::stringRepresentation(const QString& name, int startingLevel) const
{
    QString text;
    for (const auto& child : children_) {
        if (child->name_.compare(name, Qt::CaseInsensitive) == 0)
            text += child->name_ + "   " + child->value_;
        if (child->isExpandable())
            text += child->stringRepresentation(name, startingLevel + 1);
    }
    return text;
}

QVariantMap OutlineViewNode::dictionaryVersionOfMe() const
{
    QVariantList children;
    for (const auto& child : children_) {
        if (child->isExpandable())
            children.append(child->dictionaryVersionOfMe());
        else if (child->name_.isEmpty())
            children.append(child->value_);
        else
            children.append(QVariantMap{{child->name_, child->value_}});
    }
    return {{"nodeName", name_}, {"nodeValue", value_}, {"children", children}};
}

} // namespace skrim
