#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QLabel l("MARVENTO");
    l.show();
    return app.exec();
}
