"""Speaks lines with a neural voice, for velmo-bake.

Reads one request a line on standard input, a JSON object:
    {"voice": "en_US-john-medium", "text": "...", "lengthScale": 1.0, "seed": 3, "speaker": 0, "tone": -2,
     "range": 0.8}
and answers each on standard output with a JSON line, {"sampleRate": 22050, "samples": N} followed by N
little-endian 32-bit floats, or {"error": "..."}. All requests of one process must name the same voice.

A voice is looked for as VOICE.onnx and VOICE.onnx.json in the folder of --voices, when given, and else taken
by name from the hub's piper-voices repository (and kept in its usual cache).

The generator's noise is drawn afresh for each request, from its voice, speaker, seed and text, and not from its
length scale: the same request gives the same samples whatever was asked before it, and a slower one says the
line the same way, only slower.

"tone" moves the pitch of what was said by that many semitones, and "range" widens or narrows its movement
about the line's middle pitch, both leaving the formants where they are: the same mouth with another voice.
"""

import argparse
import hashlib
import json
import sys
from pathlib import Path

import numpy as np
import onnx
import onnxruntime
import parselmouth
from parselmouth.praat import call
from piper import PiperVoice, SynthesisConfig
from piper.config import PiperConfig

REPOSITORY = "rhasspy/piper-voices"
# Wider than any of the generator's noises: the phonemes' durations draw 2 channels, the frames 192.
NOISE_CHANNELS = 192
# Frames for each phoneme id at the voice's own pace, more than any says. A line that needs more is asked again.
FRAMES_PER_PHONEME = 32
# Where the pitch is looked for, in hertz: below and above any speaking voice.
LOWEST_PITCH, HIGHEST_PITCH = 75, 600


def hub_path(voice: str) -> str:
    """en_GB-cori-high lies at en/en_GB/cori/high/en_GB-cori-high."""
    language, name, quality = voice.split("-", 2)
    return f"{language.split('_')[0]}/{language}/{name}/{quality}/{voice}"


def find_voice(voice: str, folder: str | None) -> tuple[str, str]:
    if folder:
        model = Path(folder) / f"{voice}.onnx"
        config = Path(f"{model}.json")
        if model.is_file() and config.is_file():
            return str(model), str(config)
        raise LookupError(f'there is no voice "{voice}" in {folder} (it needs {model.name} and {config.name})')

    if voice.count("-") < 2:
        raise LookupError(f'"{voice}" does not name a voice: it should read like en_US-john-medium')
    from huggingface_hub import hf_hub_download

    try:
        return tuple(hf_hub_download(REPOSITORY, hub_path(voice) + ending) for ending in (".onnx", ".onnx.json"))
    except Exception as error:  # the hub's own errors say what went wrong: no such file, or no connection
        raise LookupError(f'cannot get the voice "{voice}" from {REPOSITORY}: {error}') from error


def with_noise_inputs(model: onnx.ModelProto) -> list[str]:
    """Feeds the generator's noise from outside: each random node becomes a slice of an input as large as it."""
    graph = model.graph
    names = []
    for index, node in reversed(list(enumerate(graph.node))):
        if node.op_type != "RandomNormalLike":
            continue
        name = f"noise{len(names)}"
        names.append(name)
        shape, start = f"{name}_shape", f"{name}_start"
        origin = onnx.helper.make_tensor(start, onnx.TensorProto.INT64, [3], [0, 0, 0])
        replacement = [
            onnx.helper.make_node("Shape", [node.input[0]], [shape]),
            onnx.helper.make_node("Constant", [], [start], value=origin),
            onnx.helper.make_node("Slice", [name, start, shape], [node.output[0]]),
        ]
        del graph.node[index]
        for offset, new_node in enumerate(replacement):
            graph.node.insert(index + offset, new_node)
        graph.input.append(
            onnx.helper.make_tensor_value_info(name, onnx.TensorProto.FLOAT, [1, NOISE_CHANNELS, f"{name}_frames"])
        )
    if len(names) != 2:
        raise LookupError(f"this voice has {len(names)} random nodes, where a Piper voice has 2")
    return names


class SeededSession:
    """The voice's session, its noise drawn from `seed` for each run. Standard normal, as the nodes it replaces."""

    def __init__(self, model: onnx.ModelProto):
        self.noises = with_noise_inputs(model)
        options = onnxruntime.SessionOptions()
        options.intra_op_num_threads = 1  # one thread keeps the sums in one order
        options.inter_op_num_threads = 1
        options.log_severity_level = 4  # a noise too short is asked again, and other errors are answered
        self.session = onnxruntime.InferenceSession(
            model.SerializeToString(), sess_options=options, providers=["CPUExecutionProvider"]
        )
        self.seed = 0
        self.runs = 0

    def run(self, outputs, inputs: dict):
        phonemes = inputs["input"].shape[1]
        frames = FRAMES_PER_PHONEME * phonemes * max(1.0, float(inputs["scales"][1]))
        self.runs += 1  # each sentence of a line has noise of its own
        for attempt in range(5):
            frames = int(frames)
            for index, name in enumerate(self.noises):
                draw = np.random.Generator(np.random.PCG64(np.random.SeedSequence([self.seed, self.runs, index])))
                # Drawn frame by frame, so that a longer draw begins with the same noise as a shorter one.
                inputs[name] = draw.standard_normal((frames, NOISE_CHANNELS), dtype=np.float32).T[np.newaxis]
            try:
                return self.session.run(outputs, inputs)
            except onnxruntime.capi.onnxruntime_pybind11_state.Fail:
                if attempt == 4:
                    raise
                frames *= 2  # slower than thought: a noise shorter than the line's frames does not fit

    def reseed(self, request: dict) -> None:
        said = json.dumps([request["voice"], request.get("speaker"), request.get("seed", 0), request["text"]])
        self.seed = int.from_bytes(hashlib.sha256(said.encode()).digest()[:8], "little")
        self.runs = 0


def reshape_pitch(samples: np.ndarray, rate: int, tone: float, spread: float) -> np.ndarray:
    """Each voiced period moved to its new pitch by overlap-add, so that the spectrum's envelope stays."""
    if tone == 0 and spread == 1:
        return samples
    sound = parselmouth.Sound(samples.astype(np.float64), sampling_frequency=rate)
    found = sound.to_pitch(pitch_floor=LOWEST_PITCH, pitch_ceiling=HIGHEST_PITCH)
    middle = call(found, "Get quantile", 0, 0, 0.5, "Hertz")
    if np.isnan(middle):
        return samples  # nothing voiced
    manipulation = call(sound, "To Manipulation", 0.01, LOWEST_PITCH, HIGHEST_PITCH)
    pitch = call(manipulation, "Extract pitch tier")
    call(pitch, "Formula", f"{middle} * (self / {middle}) ^ {spread} * {2 ** (tone / 12)}")
    call([pitch, manipulation], "Replace pitch tier")
    return call(manipulation, "Get resynthesis (overlap-add)").values[0].astype(np.float32)


def load(voice: str, folder: str | None) -> tuple[PiperVoice, SeededSession]:
    model, config = find_voice(voice, folder)
    with open(config, encoding="utf-8") as file:
        settings = PiperConfig.from_dict(json.load(file))
    session = SeededSession(onnx.load(model))
    return PiperVoice(session=session, config=settings), session


def answer(reply: dict, samples: np.ndarray | None = None) -> None:
    sys.stdout.buffer.write(json.dumps(reply).encode() + b"\n")
    if samples is not None:
        sys.stdout.buffer.write(samples.astype("<f4").tobytes())
    sys.stdout.buffer.flush()


def main() -> None:
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--voices", help="a folder of voices, in place of the hub")
    folder = options.parse_args().voices

    voice: PiperVoice | None = None
    session: SeededSession | None = None
    voice_name = None
    for request_line in sys.stdin:
        try:
            request = json.loads(request_line)
            if voice is None:
                voice_name = request["voice"]
                voice, session = load(voice_name, folder)
            elif request["voice"] != voice_name:
                raise ValueError(f'this process speaks with "{voice_name}", not "{request["voice"]}"')
            config = SynthesisConfig(
                speaker_id=request.get("speaker"),
                length_scale=voice.config.length_scale * request.get("lengthScale", 1.0),
                noise_scale=voice.config.noise_scale,
                noise_w_scale=voice.config.noise_w_scale,
                normalize_audio=False,
            )
            session.reseed(request)
            chunks = [chunk.audio_float_array for chunk in voice.synthesize(request["text"], config)]
            if not chunks:
                raise ValueError(f'"{request["text"]}" has nothing to say')
            samples = reshape_pitch(
                np.concatenate(chunks), voice.config.sample_rate, request.get("tone", 0), request.get("range", 1)
            )
            answer({"sampleRate": voice.config.sample_rate, "samples": len(samples)}, samples)
        except Exception as error:
            answer({"error": str(error)})
            if voice is None:
                return


if __name__ == "__main__":
    main()
