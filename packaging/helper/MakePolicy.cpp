// Writes the helper's polkit policy from the table of rights.

#include "protocol/HelperRights.h"

#include <QFile>
#include <QXmlStreamWriter>

namespace {

void writeAction(QXmlStreamWriter& xml, const skrim::helper::CommandRight& right)
{
    const QString description = QString::fromUtf8(right.description);
    xml.writeStartElement("action");
    xml.writeAttribute("id", QString::fromStdString(right.name()));
    xml.writeTextElement("description", description);
    xml.writeTextElement("message", description);

    // The camera is for whoever sits at the machine, without a prompt.
    xml.writeStartElement("defaults");
    xml.writeTextElement("allow_any", "no");
    xml.writeTextElement("allow_inactive", "no");
    xml.writeTextElement("allow_active", "yes");
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

int main(int argc, char** argv)
{
    QFile file(argc == 2 ? argv[1] : "");
    if (!file.open(QIODevice::WriteOnly))
        return 1;

    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("policyconfig");
    xml.writeTextElement("vendor", "Skrim");
    for (const skrim::helper::CommandRight& right : skrim::helper::kCommandInfo)
        writeAction(xml, right);
    xml.writeEndDocument();
    return file.flush() && !xml.hasError() ? 0 : 1;
}
