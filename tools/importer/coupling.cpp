/*
 * Turns connection texts into index tables once, then uses them to feed a unit's outputs or other
 * real variables back into its inputs. Building parses each text, resolves its input and the
 * variables of its terms, and gathers the latter into one shared list that terms refer to by
 * position. Applying reads that list in one call, adds up each input's terms and sets the inputs
 * in one call. The building must have succeeded first, as it also sizes the buffers that applying
 * hands to the unit.
 */
#include "coupling.h"

#include <ctype.h>

namespace qel_import {

namespace {

/* Whether `text` is written as a number (1, 0.5, 1e3): a term so written
 * that names no variable was meant as a constant, which a sum of the
 * unit's variables has no place for. */
bool written_as_number(const std::string& text) {
    // A leading point is stepped over, so ".5" is judged by its 5, while "." alone and an empty
    // text fail the size test.
    const size_t digit = !text.empty() && text[0] == '.' ? 1 : 0;
    return text.size() > digit && isdigit((unsigned char)text[digit]);
}

// Real is required on both sides of a connection because the values travel through GetReal and
// SetReal alone.
bool resolve_real(const ModelDescription& md, const std::string& spec, Target& out,
                  std::string& error) {
    if (!resolve(md, spec, out, error)) {
        return false;
    }
    if (out.type != VariableType::Real) {
        error = "only real variables can be connected: " + spec + " is " +
                (out.declared[0] == 'I' || out.declared[0] == 'E' ? "an " : "a ") + out.declared;
        return false;
    }
    return true;
}

}  // namespace

// Appends to `out` and does not clear it, so it expects an empty one; after a failure `out` may
// hold part of the connections and is not fit to apply.
bool build_coupling(const ModelDescription& md, const std::vector<std::string>& specs,
                    Coupling& out, std::string& error) {
    for (const std::string& spec : specs) {
        ConnectionText text;
        Target input;
        if (!parse_connection(spec, text, error)) {
            return false;
        }
        if (!resolve_real(md, text.input, input, error)) {
            error = "connection " + spec + ": " + error;
            return false;
        }
        // Where no description entry goes with the variable, its causality is unknown and the
        // connection is let through.
        if (input.described != nullptr && input.described->causality != "input") {
            error = "connection " + spec + ": " + input.label + " is not an input of the unit";
            return false;
        }
        // Compared by value reference, so two names for one reference count as the same input.
        for (const Target& other : out.inputs) {
            if (other.vr == input.vr) {
                error = "the input " + input.label + " is connected twice";
                return false;
            }
        }
        std::vector<Coupling::Term> sum;
        /* The position of a variable among the sources, added once; a
         * term's own variable (not a sign factor's) written as a number
         * that names none (resolve's "unknown variable") is told what a
         * term is. */
        const auto source_index = [&](const std::string& name, bool term, size_t& index) {
            Target source;
            if (!resolve_real(md, name, source, error)) {
                // Worked out before `error` gets its prefix below, since the test wants resolve's
                // wording at the very start of the message.
                const bool constant = term && written_as_number(name) &&
                                      error.rfind("unknown variable ", 0) == 0;
                error = "connection " + spec + ": " + error +
                        (constant ? "; a term is a variable's name or value reference, times an "
                                    "optional gain (GAIN*VAR), not a constant"
                                  : "");
                return false;
            }
            // With u1 = x + y and then u2 = 2*x, the sources are x, y and the terms' indexes 0, 1
            // and 0.
            index = 0;
            while (index < out.sources.size() && out.sources[index] != source.vr) ++index;
            if (index == out.sources.size()) {
                out.sources.push_back(source.vr);
                out.source_labels.push_back(source.label);
            }
            return true;
        };
        for (const ConnectionTerm& term : text.terms) {
            // Without a sign factor `sign_of` stays 0, still a valid index when applied, because
            // the term's own source is in the list by then.
            size_t k = 0, sign_of = 0;
            if (!source_index(term.source, true, k) ||
                (!term.sign_of.empty() && !source_index(term.sign_of, false, sign_of))) {
                return false;
            }
            sum.push_back({term, k, sign_of});
        }
        out.inputs.push_back(input);
        out.input_refs.push_back(input.vr);
        out.sums.push_back(sum);
    }
    // Sized only once all connections are in, to match the counts passed to the unit.
    out.read.assign(out.sources.size(), 0.0);
    out.written.assign(out.inputs.size(), 0.0);
    return true;
}

bool apply_coupling(const Functions& f, fmi2Component c, Coupling& k, std::string& error) {
    if (k.inputs.empty()) {
        return true;
    }
    const auto listed = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    const fmi2Status s = f.GetReal(c, k.sources.data(), k.sources.size(), k.read.data());
    if (!ok(s)) {
        error = "reading the variables the connections add up (" + listed(k.source_labels) +
                ") failed (" + status_name(s) + ")";
        return false;
    }
    // A source may itself be a connected input: with a = b and b = a, holding 1 and 2, the values
    // swap to 2 and 1.
    for (size_t i = 0; i < k.sums.size(); ++i) {
        double sum = 0.0;
        for (const Coupling::Term& term : k.sums[i]) {
            sum += term_value(term.text, k.read[term.source], k.read[term.sign_of]);
        }
        k.written[i] = sum;
    }
    const fmi2Status t = f.SetReal(c, k.input_refs.data(), k.input_refs.size(), k.written.data());
    if (!ok(t)) {
        std::vector<std::string> inputs;
        for (const Target& input : k.inputs) inputs.push_back(input.label);
        error = "setting the connected inputs (" + listed(inputs) + ") failed (" +
                status_name(t) + ")";
        return false;
    }
    return true;
}

}  // namespace qel_import
