#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream(stderr) << "usage: orvanel-cli VERB ...\n";
    return 2;
}
