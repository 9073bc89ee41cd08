// Build-time tool: renders the help manual's HTML source into ayudaMarvento.pdf.
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Takes exactly two arguments, the HTML source and the PDF path; any other count exits with 2,
    // and a source that cannot be opened exits with 1.
    if (argc != 3) return 2;
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) return 1;
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(in.readAll()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(QStringLiteral("Ayuda de Marvento"));
    pdf.setCreator(QStringLiteral("Marvento"));
    pdf.setResolution(96);
    // The layout page is set to the writer's page in its own device units at the 96 dpi set above,
    // so each laid-out page fills one A4 sheet.
    doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
    doc.print(&pdf);
    return 0;
}
