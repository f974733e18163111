#!/usr/bin/env python3
"""Writes the expected results document of a single series of 24 players,
straight from the record layout (77-byte records of fields 13, 27, 5, 5, 27
characters, Windows-1252, blank-padded or cut, CR as the only line break):

    cd tests/data/sources && python3 document_serie_unique.py

The tournament, names and results are those of the test that compares it."""
import os

N = 24
TOURNOI = "Open de Noël"
DATE = "14/02/2011"
NOMS = {p: "Joueur %d" % p for p in range(1, N + 1)}
NOMS[3] = "Hélène Dupré-Lefèvre de Montaigu"
NOMS[24] = "Zoé"
# Grid row: White's result, Black's result.
RESULTATS = {2: ("   2 ", "   0 "), 3: ("   0F", "   2F"), 288: ("   1", "   1"), 299: ("   2", "   0")}

def partie(r, b):
    a = (r + 1) // 2 if r % 2 else (N + r) // 2
    if b == 1:
        return (a, N) if r % 2 else (N, a)
    ramener = lambda p: p - (N - 1) if p > N - 1 else p + (N - 1) if p < 1 else p
    return ramener(a + b - 1), ramener(a - b + 1)

def champ(texte, largeur):
    octets = texte.encode("cp1252")
    return (octets + b" " * largeur)[:largeur]

def enregistrement(ronde, blancs, res_b, res_n, noirs):
    return champ(ronde, 13) + champ(blancs, 27) + champ(res_b, 5) + champ(res_n, 5) + champ(noirs, 27)

lignes = N * (N - 1) // 2 + (N - 1) + 2  # (N/2 + 1)(N - 1) + 2
grille = [["", "", "", "", ""] for _ in range(lignes)]
for r in range(1, N):
    tete = (r - 1) * (N // 2 + 1) + 1
    grille[tete][0] = " %d%s Ronde " % (r, "ère" if r == 1 else "ème")
    for b in range(1, N // 2 + 1):
        w, k = partie(r, b)
        ligne = tete + b
        rb, rn = RESULTATS.get(ligne, ("", ""))
        grille[ligne][1:] = ["  (%d) %s" % (w, NOMS[w]), rb, rn, "  (%d) %s" % (k, NOMS[k])]

document = enregistrement("", TOURNOI, "", "", DATE + "\r\r")
document += enregistrement(" " * 12, "RESULTATS de la 1ère Série", "", "", "")
for i in range(1, lignes):
    c = grille[i]
    document += enregistrement("\r" + c[0], c[1][:25], c[2], "  " + c[3][3:5], c[4][:25])

sortie = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "RESULTATS de la Série1 (24 joueurs).Doc")
with open(sortie, "wb") as f:
    f.write(document)
print(len(document), "bytes,", len(document) // 77, "records")
