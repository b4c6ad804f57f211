#!/usr/bin/env python3
"""Generators of permutation groups for the Kramer-Mesner search of systemgen (command km).

    gruppen.py SPEC > datei

prints the degree on the first line, then one generator per line (the images of 0..v-1).
SPEC is a product of factors joined with '+': each factor acts on its own block of points
(direct product, points numbered in order). A factor is one of

    psl:q  pgl:q  pgaml:q      PSL(2,q), PGL(2,q), PGammaL(2,q) on the projective line (q+1 points)
    agl:q[:d]  agaml:q[:d]     x -> a x + b on GF(q), a in the subgroup of order d of GF(q)*
                               (default q-1); agaml adds the Frobenius map x -> x^p
    cyc:n[:m1,m2..]            Z_n (x -> x + 1) with multipliers x -> m x (units mod n)
    fix:f                      f fixed points
    copies:c:F                 the action of factor F on c copies of its points, the same on
                               each copy
    rcopies:c:F                the same and the cyclic shift of the copies
    pairs:F                    the action of factor F on the 2-subsets of its points
    slvec:q:d  glvec:q:d       SL(2,q) (GL(2,q)) on the nonzero vectors of GF(q)^2 modulo the
                               scalars of order dividing d ((q^2-1)/d points; d | q-1), e.g.
                               slvec:17:8 on 36 points (PSL(2,17) as -1 is a square)

Factors nest: rcopies:3:agaml:8:1, pairs:pgaml:8.
"""
import itertools
import sys


def prime_power(q):
    for p in range(2, q + 1):
        if q % p == 0:
            e, r = 0, q
            while r % p == 0:
                r //= p
                e += 1
            return (p, e) if r == 1 else None
    return None


class GF:
    """GF(p^e); elements 0..q-1 are polynomials over GF(p) in base-p digits."""

    def __init__(self, q):
        pe = prime_power(q)
        if not pe:
            raise SystemExit(f"{q} is not a prime power")
        self.p, self.e = pe
        self.q = q
        p, e = self.p, self.e
        if e == 1:
            self.mod = None
        else:  # the first monic irreducible polynomial of degree e (coefficients low first)
            for c in itertools.product(range(p), repeat=e):
                if c[0] == 0:
                    continue
                poly = list(c) + [1]
                if all(self._eval(poly, x) != 0 for x in range(p)) and self._irreducible(poly):
                    self.mod = poly
                    break
        self.mul_t = [[self._mul(a, b) for b in range(q)] for a in range(q)]
        self.add_t = [[self._add(a, b) for b in range(q)] for a in range(q)]
        self.prim = next(g for g in range(2, q) if self.order(g) == q - 1) if q > 2 else 1

    def _eval(self, poly, x):
        return sum(c * x**i for i, c in enumerate(poly)) % self.p

    def _irreducible(self, poly):
        # no factor of degree <= e/2: check that poly has no monic divisor of those degrees
        p, e = self.p, len(poly) - 1
        for d in range(1, e // 2 + 1):
            for c in itertools.product(range(p), repeat=d):
                div = list(c) + [1]
                r = poly[:]
                for i in range(len(r) - 1, d - 1, -1):
                    f = r[i]
                    if f:
                        for j in range(d + 1):
                            r[i - d + j] = (r[i - d + j] - f * div[j]) % p
                if not any(r[:d]):
                    return False
        return True

    def digits(self, x):
        return [(x // self.p**i) % self.p for i in range(self.e)]

    def num(self, d):
        return sum(c * self.p**i for i, c in enumerate(d))

    def _add(self, a, b):
        if self.e == 1:
            return (a + b) % self.p
        return self.num([(x + y) % self.p for x, y in zip(self.digits(a), self.digits(b))])

    def _mul(self, a, b):
        p, e = self.p, self.e
        if e == 1:
            return a * b % p
        da, db = self.digits(a), self.digits(b)
        pr = [0] * (2 * e)
        for i in range(e):
            for j in range(e):
                pr[i + j] = (pr[i + j] + da[i] * db[j]) % p
        for i in range(2 * e - 1, e - 1, -1):
            c = pr[i]
            if c:
                pr[i] = 0
                for j in range(e):
                    pr[i - e + j] = (pr[i - e + j] - c * self.mod[j]) % p
        return self.num(pr[:e])

    def mul(self, a, b):
        return self.mul_t[a][b]

    def add(self, a, b):
        return self.add_t[a][b]

    def pow(self, a, n):
        r = 1
        for _ in range(n):
            r = self.mul(r, a)
        return r

    def order(self, a):
        if a == 0:
            return 0
        x, n = a, 1
        while x != 1:
            x = self.mul(x, a)
            n += 1
        return n

    def inv(self, a):
        return next(b for b in range(1, self.q) if self.mul(a, b) == 1)

    def neg(self, a):
        return next(b for b in range(self.q) if self.add(a, b) == 0)


def proj(name, q):
    """PSL/PGL/PGammaL(2,q) on 0..q-1 and inf = q."""
    F = GF(q)
    inf = q
    gens = []
    for i in range(F.e):  # translations by a basis of the additive group
        b = F.p**i
        gens.append([F.add(x, b) for x in range(q)] + [inf])
    w = F.prim if name != "psl" else F.mul(F.prim, F.prim)
    gens.append([F.mul(x, w) for x in range(q)] + [inf])
    g = [inf] + [F.neg(F.inv(x)) for x in range(1, q)] + [0]
    gens.append(g)
    if name == "pgaml" and F.e > 1:
        gens.append([F.pow(x, F.p) for x in range(q)] + [inf])
    return q + 1, gens


def affine(name, q, d):
    F = GF(q)
    if (q - 1) % d:
        raise SystemExit(f"{d} does not divide {q - 1}")
    gens = [[F.add(x, F.p**i) for x in range(q)] for i in range(F.e)]
    a = F.pow(F.prim, (q - 1) // d)
    if d > 1:
        gens.append([F.mul(x, a) for x in range(q)])
    if name == "agaml" and F.e > 1:
        gens.append([F.pow(x, F.p) for x in range(q)])
    return q, gens


def vectors(name, q, d):
    F = GF(q)
    if (q - 1) % d:
        raise SystemExit(f"{d} does not divide {q - 1}")
    s = F.pow(F.prim, (q - 1) // d)
    skalare = [F.pow(s, i) for i in range(d)]
    klassen, nummer = [], {}
    for x in range(q):
        for y in range(q):
            if (x, y) == (0, 0) or (x, y) in nummer:
                continue
            for c in skalare:
                nummer[(F.mul(c, x), F.mul(c, y))] = len(klassen)
            klassen.append((x, y))

    def matrix(a, b, c, e):
        return [nummer[(F.add(F.mul(a, x), F.mul(b, y)), F.add(F.mul(c, x), F.mul(e, y)))] for x, y in klassen]

    one, minus = 1, F.neg(1)
    gens = [matrix(1, F.p**i, 0, 1) for i in range(F.e)]  # transvections
    gens.append(matrix(0, minus, one, 0))
    w = F.prim
    gens.append(matrix(w, 0, 0, F.inv(w)))
    if name == "glvec":
        gens.append(matrix(w, 0, 0, 1))
    return len(klassen), gens


def factor(toks):
    """Parses one factor from the token list (consumed from the front)."""
    kind = toks.pop(0)
    if kind in ("psl", "pgl", "pgaml"):
        return proj(kind, int(toks.pop(0)))
    if kind in ("agl", "agaml"):
        q = int(toks.pop(0))
        d = int(toks.pop(0)) if toks and toks[0].isdigit() else q - 1
        return affine(kind, q, d)
    if kind == "cyc":
        n = int(toks.pop(0))
        gens = [[(x + 1) % n for x in range(n)]]
        if toks and toks[0][0].isdigit():
            for m in toks.pop(0).split(","):
                gens.append([x * int(m) % n for x in range(n)])
        return n, gens
    if kind in ("slvec", "glvec"):
        q = int(toks.pop(0))
        return vectors(kind, q, int(toks.pop(0)))
    if kind == "fix":
        return int(toks.pop(0)), []
    if kind in ("copies", "rcopies"):
        c = int(toks.pop(0))
        n, inner = factor(toks)
        shift = kind == "rcopies"
        gens = [[g[x % n] + (x // n) * n for x in range(n * c)] for g in inner]
        if shift:
            gens.append([(x + n) % (n * c) for x in range(n * c)])
        return n * c, gens
    if kind == "pairs":
        n, inner = factor(toks)
        pairs = list(itertools.combinations(range(n), 2))
        idx = {pr: i for i, pr in enumerate(pairs)}
        gens = [[idx[tuple(sorted((g[a], g[b])))] for a, b in pairs] for g in inner]
        return len(pairs), gens
    raise SystemExit(f"unknown factor {kind}")


def main():
    spec = sys.argv[1]
    v, gens = 0, []
    for part in spec.split("+"):
        toks = part.split(":")
        n, g = factor(toks)
        if toks:
            raise SystemExit(f"left over in {part}: {toks}")
        gens += [[x for x in range(v)] + [y + v for y in h] for h in g]
        gens = [h + list(range(len(h), v + n)) for h in gens]
        v += n
    for h in gens:
        assert sorted(h) == list(range(v)), "not a permutation"
    print(v)
    for h in gens:
        print(" ".join(map(str, h)))


if __name__ == "__main__":
    main()
