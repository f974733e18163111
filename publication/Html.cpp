#include "publication/Html.h"

#include "common/Utf8.h"

std::string EchapperHtml(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    AjouterHtml(sortie, texte);
    return sortie;
}

void AjouterHtml(std::string& sortie, std::string_view texte) {
    // Names and numbers are nearly always plain letters, digits and blanks:
    // those runs go over whole.
    const auto simple = [](unsigned char c) {
        return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    };
    for (std::size_t i = 0; i < texte.size();) {
        std::size_t fin = i;
        while (fin < texte.size() && simple(static_cast<unsigned char>(texte[fin]))) ++fin;
        sortie.append(texte.substr(i, fin - i));
        if ((i = fin) == texte.size()) break;
        const PointCode c = LirePointCode(texte, i);
        i += c.longueur;
        switch (c.valeur) {
        case '&': sortie += "&amp;"; break;
        case '<': sortie += "&lt;"; break;
        case '>': sortie += "&gt;"; break;
        case '"': sortie += "&quot;"; break;
        case '\'': sortie += "&#39;"; break;
        default:
            // Malformed bytes and control characters (tabs and line ends
            // aside) become the replacement character.
            if (c.valeur < 0 || (c.valeur < 0x20 && c.valeur != '\t' && c.valeur != '\n' && c.valeur != '\r') ||
                (c.valeur >= 0x7F && c.valeur < 0xA0))
                AjouterPointCode(sortie, 0xFFFD);
            else
                sortie.append(texte.substr(i - c.longueur, c.longueur));
        }
    }
}

namespace {

// One style for screens from a 360-pixel phone to a projector, and for paper.
constexpr std::string_view Style = R"(
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;padding:.75rem;font-family:"Liberation Sans",Arial,Helvetica,sans-serif;font-size:1rem;line-height:1.35;color:#111;background:#fff}
header{border-bottom:3px solid #0b4f8a;margin-bottom:.75rem}
h1{font-size:1.4rem;margin:.2rem 0}
h2{font-size:1.15rem;margin:1rem 0 .4rem;color:#0b4f8a}
p.date,p.info{margin:.2rem 0 .5rem;color:#444}
nav a,a{color:#0b4f8a}
nav{margin:.5rem 0}
ul.series{list-style:none;padding:0;margin:0}
ul.series li{margin:.5rem 0;padding:.5rem;border:1px solid #ccd;border-radius:.3rem}
ul.series a{display:inline-block;margin:.25rem .8rem .25rem 0;padding:.2rem 0}
.large{overflow-x:auto;max-width:100%}
table{border-collapse:collapse;width:100%;margin:.3rem 0 1rem}
th,td{border:1px solid #bbc;padding:.3rem .4rem;text-align:left;vertical-align:top}
th{background:#0b4f8a;color:#fff;font-weight:bold}
tbody tr:nth-child(even){background:#eef3f8}
td.n,th.n{text-align:right;white-space:nowrap;width:1%}
td.res{text-align:center;white-space:nowrap;font-weight:bold}
.club{display:block;font-size:.85em;color:#555}
.vide{color:#777;font-style:italic}
@media (min-width:1000px){body{font-size:1.25rem;max-width:1400px;margin:0 auto;padding:1.5rem}h1{font-size:2rem}h2{font-size:1.5rem}}
@media (max-width:480px){body{padding:.4rem;font-size:.95rem}th,td{padding:.25rem .3rem}.cp{display:none}}
@media print{body{font-size:10pt;max-width:none;padding:0;color:#000}nav{display:none}a{color:#000;text-decoration:none}
th{background:#fff;color:#000;border-bottom:2px solid #000}tbody tr:nth-child(even){background:#fff}
table{page-break-inside:auto}tr{page-break-inside:avoid}.large{overflow:visible}.cp{display:table-cell}}
)";

}  // namespace

std::string PageHtml(std::string_view titre, std::string_view corps) {
    std::string page;
    // Room for the whole page at once: no copy of it as it grows.
    page.reserve(256 + 6 * titre.size() + Style.size() + corps.size());
    page += "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AjouterHtml(page, titre);
    page += "</title>\n<style>";
    page += Style;
    page += "</style>\n</head>\n<body>\n";
    page += corps;
    page += "</body>\n</html>\n";
    return page;
}
